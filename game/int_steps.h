// Steps on values that a data file can set (settings, records, user-map
// settings and what they flow into): they never wrap round the int range.
#pragma once
#include <climits>

// v held within the int range.
inline int clamp_to_int(long long v) {
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : (int)v);
}

// v + d, stopping at the end of the int range.
inline int add_clamped(int v, int d) { return clamp_to_int((long long)v + d); }

// v + d, or v unchanged when the sum leaves the int range: for words of
// packed decimal digits, where stopping at the end would change the other
// digits.
inline int add_or_keep(int v, int d) {
    long long r = (long long)v + d;
    return r > INT_MAX || r < INT_MIN ? v : (int)r;
}
