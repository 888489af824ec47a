// What the speech box and the hint box have in common: only one of them is ever up.
#pragma once

#include <string>

#include "frontend/dialogue.h"
#include "script/instance.h"

namespace dialog {

inline constexpr int kLineLength = 29;
inline constexpr int kOpeningFrames = 60;  // a box slides in before its text and voice begin

inline InstanceRef NPCSPEAKING;
inline int name_length = 0;  // pixels

inline int dialog_length = 0;  // frames of the sample still to play
inline int dialog_length_original = 0;

// Where the next line of the text starts, and its nominal end.
inline int START_POS = 0;
inline int END_POS = kLineLength - 1;

inline int wait_timer = kOpeningFrames;
inline int menu_wait_timer = kOpeningFrames;
inline int xoffset = 0;  // the speech box slides in from the side
inline int yoffset = 0;  // the hint box from the top
inline bool ON = true;   // still sliding

// The handshake with the pause screen.
enum class Pause { Paused = 0, Running = 1, Resuming = 2 };
inline Pause counter = Pause::Running;

enum class BoxState { Showing, Paused };
inline BoxState renderText_state = BoxState::Showing;

// Closes the box that is up, if any, and takes control away for a new one.
void beginBox();

// Give the new box a line of the dialogue script, or a text without a voice.
void setLine(int entry, int line);
void setText(std::string text, int speechIndex = -1);

// Lays out the next `lines` lines of the text. Returns how many characters they hold.
int layOutPage(int lines);
bool isLastPage();

// Moves `offset` on while the box slides.
void slide(int& offset, int step, int end);

// Pauses on START or on the controller's return, and says whether it did. Resumes when the pause screen asks.
bool pauseIfAsked();
bool resumeIfAsked();

// One frame of the line's sample on `channel`: starts it, keeps it clear of the ducking, frees it at its end.
void playSample(int& channel, float volume, float fadeOff);

}  // namespace dialog
