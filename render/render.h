// The drawing of a frame, one stretch each, in every scene.
#pragma once
struct GameState;

void draw_back_and_features(GameState& g);   // clear, tint, back pass, boss background, features, start marker
void draw_player(GameState& g);
void draw_objects(GameState& g);             // every slot in ascending order
void draw_front_tiles(GameState& g);         // liquids, terrain, crates, trims
void draw_glows_and_arrows(GameState& g);    // glow overlays, exit arrows
void draw_hud(GameState& g);
void draw_result_panel(GameState& g);
void draw_option_and_record_panels(GameState& g);
void draw_text_bars(GameState& g);           // editor help, store goods, sign texts
void draw_title_and_banners(GameState& g);   // title logo, game-over and pause banners
void draw_fade(GameState& g);                // start fade, the boss's screen copy
