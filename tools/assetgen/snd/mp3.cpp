/*
 * Converts WAV files to MP3 by starting one lame process per job, all before waiting on any. It
 * then waits for each in turn and deletes that job's WAV.
 */
#include "mp3.h"
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// Constant 128 kbit/s mono, no ReplayGain scan, no ID3 tag (lame writes one
// only when asked), so the output holds nothing that changes between runs.
static pid_t start_lame(const Mp3Job& job) {
    // Copies are made because argv needs writable char pointers and the job is const.
    std::string in = job.wav_path, out = job.mp3_path;
    char* argv[] = {const_cast<char*>("lame"), const_cast<char*>("--silent"),
                    const_cast<char*>("--cbr"), const_cast<char*>("-b"), const_cast<char*>("128"),
                    const_cast<char*>("-m"), const_cast<char*>("m"),
                    const_cast<char*>("--noreplaygain"), &in[0], &out[0], nullptr};
    pid_t pid = -1;
    // Returns -1 when lame can't be started, such as when it isn't on the PATH; encode_mp3s then
    // counts that job as failed.
    if (posix_spawnp(&pid, "lame", nullptr, nullptr, argv, environ) != 0) return -1;
    return pid;
}

bool encode_mp3s(const std::vector<Mp3Job>& jobs) {
    std::vector<pid_t> pids;
    for (const Mp3Job& job : jobs) pids.push_back(start_lame(job));
    bool ok = true;
    for (size_t i = 0; i < jobs.size(); i++) {
        int status = 0;
        bool done = pids[i] > 0 && waitpid(pids[i], &status, 0) == pids[i] && WIFEXITED(status) &&
                    WEXITSTATUS(status) == 0;
        if (!done) std::fprintf(stderr, "assetgen: lame failed on %s\n", jobs[i].wav_path.c_str());
        ok = ok && done;
        // The WAV is removed after each wait, whether the encode worked or not.
        unlink(jobs[i].wav_path.c_str());
    }
    return ok;
}
