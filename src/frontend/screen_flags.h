// Which screens and boxes are up. Screens open one another, and talk to the frame, only through these flags.
#pragma once

// The render pass runs the first of these that is set.
inline bool MAIN_MENU_FLAG = false;
inline bool OPTION_MENU_FLAG = false;
inline bool EXTRA_OPTION_MENU_FLAG = false;  // the credits, opened from the options
inline bool CONTROLLER_MENU_FLAG = false;
inline bool LOAD_MENU_FLAG = false;
inline bool PAUSE_MENU_FLAG = false;
inline bool JOURNAL_MENU_FLAG = false;
inline bool SAVE_MENU_FLAG = false;

// These two run on top of whatever else is up.
inline bool GAME_OVER_FLAG = false;
inline bool CREDIT_MENU = false;  // the credits at the end of the game

inline bool CHAR_FLAG = false;          // a speech box is up
inline bool MENU_FLAG = false;          // a hint box is up
inline bool INFO_FLAG = false;          // the hint box came from an info sphere
inline bool INTRO_TEXT = false;         // the story text that opens a new game is up
inline bool PAUSE_FROM_DIALOG = false;  // a speech or hint box shows the pause screen
inline bool CINEMATIC_OFF = false;      // hides the letterbox under that pause screen

// A box or menu has closed: the render pass allows every button again and gives the hero back his saved code.
inline bool ENABLE_CONTROL = true;

inline bool LOAD_FROM_MAIN = false;      // the load screen returns to the title, not to the pause menu
inline bool checkJournalLevel = false;   // the journal is to open on the current level's page
inline bool GET_MEMCARDMSG_FLAG = true;  // the load screen is to read the card messages again

// Requests for a menu sound. The frame plays each once and clears it.
inline bool PAD_EVENT_SCROLL = false;
inline bool PAD_EVENT_SELECT = false;
inline bool PAD_EVENT_CANCEL = false;

// The cursor rests on a volume slider.
inline bool inSoundMenu = false;
inline bool inMusicMenu = false;

inline constexpr int kMenuDemoDelay = 1800;
inline int menuDemoTimeout = kMenuDemoDelay;  // idle frames left before the title starts a demo

// The pause menu, or one of the three screens that it opens.
inline bool isPauseScreenUp() { return PAUSE_MENU_FLAG || JOURNAL_MENU_FLAG || SAVE_MENU_FLAG || LOAD_MENU_FLAG; }
