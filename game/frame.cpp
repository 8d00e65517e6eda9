// One pass of the main loop: input, the scene's block, the play block,
// the drawing and the frame end, in that order.
#include "editor/editor.h"
#include "game/game.h"
#include "game/state.h"
#include "objects/objects.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "rooms/rooms.h"

static bool is_user_map_stage(int stage) {
    return stage == STAGE_EDIT_ROOM || stage == STAGE_USER_ROOM || (stage >= 600 && stage <= 799);
}

static bool is_generated_floor(int stage) {
    return ((stage >= 1 && stage <= 99) || (stage >= 100 && stage <= 199)) && stage != STAGE_LAST;
}

// Exactly one block by scene; scene 0 runs none of them.
static void scene_block(GameState& g) {
    int s = g.scene;
    if (s == SCENE_PAUSE) pause_scene(g);
    else if (s == SCENE_EDIT_MENU) editor_menu(g);
    else if (s >= 3 && s <= 6) editor_paint(g);
    else if (s >= 7 && s <= 9) editor_objects(g);
    else if (s == 15 || s == 17) editor_start_and_settings(g);
}

// The play block. Each stretch tests its own condition when its turn comes,
// so a stretch sees what the ones before it changed in this frame.
static void play_block(GameState& g) {
    if (g.in_play == 1) doors_and_exits(g);
    if (g.quit) return;
    run_end(g);
    if (g.quit) return;
    if (g.stage_time == 0) stage_setup(g);
    if (g.quit) return;
    if (g.stage_time == 0 && is_user_map_stage(g.stage)) user_map_setup(g);
    if (g.quit) return;
    // A map opened for editing hands the frame to the editor once the spawn
    // cursor has taken its first-frame step, as in every stage: nothing else
    // of the play may touch its map, its objects, the camera or the scene.
    if (g.scene != SCENE_PLAY) {
        advance_cursor_on_first_frame(g);
        return;
    }
    if (g.stage_time == 0) stage_setup_extras(g);
    if (g.quit) return;
    if (g.stage_time == 0 && is_generated_floor(g.stage)) generate_floor(g);
    music_and_title_start(g);
    if (g.in_play == 1) player_update(g);
    if (g.quit) return;
    object_pass1(g);
    object_pass2(g);
    object_pass3(g);
    closing_rules(g);
}

static void draw_frame(GameState& g) {
    draw_back_and_features(g);
    draw_player(g);
    draw_objects(g);
    draw_front_tiles(g);
    draw_glows_and_arrows(g);
    draw_hud(g);
    draw_result_panel(g);
    draw_option_and_record_panels(g);
    draw_text_bars(g);
    draw_title_and_banners(g);
    draw_editor_screens(g);
    draw_fade(g);
}

void frame_end(GameState& g) {
    SetDrawTint(255, 255, 255);
    g.sec_old = g.sec_now;
    ReadLocalDateTime(g.Date);
    g.sec_now = g.Date[5];
    g.ticks++;
    PresentFrame();
}

bool frame(GameState& g) {
    if (PumpWindowMessages() != 0 || IsKeyDown(KEY_ESC) != 0) {
        g.exit_code = 0;
        return false;
    }
    read_input(g);
    scene_block(g);
    if (g.quit) return false;
    // The scene is tested again: a block that switched to play is followed
    // by the play block in this same frame.
    if (g.scene == 3 || g.scene == 5 || g.scene == 7 || g.scene == 15) editor_camera(g);
    if (g.scene == SCENE_PLAY) play_block(g);
    if (g.quit) return false;
    draw_frame(g);
    frame_end(g);
    return true;
}
