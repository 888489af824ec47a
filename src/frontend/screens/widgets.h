// The shared look and handling of the menu screens.
#pragma once

#include <array>
#include <string_view>

#include "frame/pad.h"
#include "frontend/boxes.h"
#include "frontend/language.h"

inline constexpr float kRowScale = 0.7f;
inline constexpr float kSmallScale = 0.5f;
inline constexpr int kDimmerAlpha = 128;

// Texts that several screens show.
inline constexpr Localized kCancelWord{"CANCEL", "ANNULER", "ABBRUCH", "CANCELAR", "ANNULLA"};
inline constexpr Localized kSelectWord{"SELECT", "SELECTIONNER", "OK", "SELECCIONAR", "SELEZIONA"};
inline constexpr Localized kChooseWord{"CHOOSE", "CHOISIR", "AUSWAHL", "ELEGIR", "SCEGLI"};
inline constexpr Localized kLoadGameText{"LOAD GAME", "CHARGER PARTIE", "SPIEL LADEN", "CARGAR PARTIDA",
                                         "CARICA PARTITA"};
inline constexpr Localized kSaveGameText{"SAVE GAME", "SAUVEGARDER PARTIE", "SPIEL SPEICHERN", "GUARDAR PARTIDA",
                                         "SALVA PARTITA"};
inline constexpr Localized kOptionsText{"OPTIONS", "OPTIONS", "OPTIONEN", "OPCIONES", "OPZIONI"};
inline constexpr Localized kJournalText{"JOURNAL", "JOURNAL", "JOURNAL", "DIARIO", "DIARIO"};

// Where each row's text was last drawn. The cursor is placed from them.
inline std::array<int, 15> text_x_pos{};
inline std::array<int, 15> text_y_pos{};

constexpr RwRGBA rowColour(bool chosen) { return chosen ? kHighlightColour : kTextColour; }

// Draw a row, centred or from a point, and note where.
void drawRow(int row, float y, std::string_view text, RwRGBA colour, float scale);
void drawRowAt(int row, RwV2d pos, std::string_view text, RwRGBA colour, float scale);

void drawTitle(float y, std::string_view text);

// The cursor, left of a row.
void render_Tri(int row, float scale);

// Darkens the frozen game.
void render_Dimmer(int alpha);

// The turning background of the title level's screens.
void render_Vortex();

// The footer's three button hints, and one such hint with its picture at `x`.
void render_Pad_Msg();
void drawButtonHint(ButtonPicture button, float x, const Localized& word, RwRGBA pictureColour = kPictureColour);

// The framed boxes of the card screens.
void render_MsgBox(float x, float y, float w, float h, RwRGBA fill);
void render_DataBox(float x, float y, float w, float h, RwRGBA fill);

// These three leave the event for others to see.
inline bool isHeld(std::uint32_t buttons) { return (pad & buttons) != 0; }
inline bool wasPressed(std::uint32_t buttons) { return (padEdge & buttons) != 0; }
inline bool wasReleased(std::uint32_t buttons) { return (padNedge & buttons) != 0; }

// Takes a release of START or, failing that, of A.
inline bool takeAccept() { return padEventST() || padEventCR(); }

// -1 for up, 1 for down, each with the scroll sound; else 0.
int cursorStep();

// One step past either end comes out at the other.
constexpr int wrapAround(int value, int first, int last) { return value < first ? last : value > last ? first : value; }

// Requests the title level, with its menu up and a new game ready.
void quitToTitle();
