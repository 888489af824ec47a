// The menu screens. Each call is one frame: it draws, reads the pad and changes the screen flags.
#pragma once

void render_MainMenu();
void render_OptionSubMenu();
void render_ExtraOptionMenu();  // the credits
void render_ControllerMenu();
void render_LoadMenu();
void render_PauseMenu();
void render_JournalSubMenu();
void render_SaveMenu();
void render_GameOver();

// The pause screen of a speech or hint box, on which only CONTINUE can be chosen.
void render_PauseMenu2();

// The unplugged-controller message, inside a camera update that the caller has begun.
void render_PadErrorMsg();

// Closes the menus, but not the credits or game over, and puts back the sounds that menus change.
void menuOff();

// Ends a demo and returns to the title.
void menuQuitGame();
