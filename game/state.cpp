/*
 * Gives a new game-state record its start values: every image and sound handle and every s_down
 * entry -1 (not loaded, not taken), and the player 5 life, 5 bombs, 5 ropes and 100 power; every
 * other field takes its default from state.h.
 */
#include "game/state.h"

template <int N>
static void unloaded(int (&handles)[N]) {
    for (int& h : handles) h = -1;
}

GameState::GameState() {
    for (int& v : s_down) v = -1;
    unloaded(EGraph); unloaded(ChipGraph); unloaded(ShGraph);
    unloaded(MyTGraph); unloaded(MyHGraph); unloaded(MyFGraph); unloaded(MyOGraph); unloaded(MyZGraph);
    unloaded(MyDGraph); unloaded(MyEGraph); unloaded(EtcGraph);
    unloaded(Fa1Graph); unloaded(Fa2Graph); unloaded(Fa3Graph); unloaded(Fa4Graph);
    unloaded(EtamaGraph); unloaded(DollGraph); unloaded(VirekaGraph); unloaded(WGraph);
    unloaded(BakuGraph); unloaded(KemuriGraph); unloaded(HaretuGraph); unloaded(TatumakiGraph);
    unloaded(Num0Graph); unloaded(Num1Graph); unloaded(HokaGraph); unloaded(SeSound);
    mycd[MC_LIFE] = 5;
    mycd[MC_BOMBS] = 5;
    mycd[MC_ROPES] = 5;
    mycd[MC_POWER] = 100;
}
