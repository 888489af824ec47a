// The numbered messages of the load and save screens.
#pragma once

#include "platform/engine/vector.h"

// The lines of the card-message file. Those without a name are not used.
enum class CardMessage {
    None = -1,
    Checking = 0,
    NoCard = 2,
    CannotMount = 3,
    TooFull = 6,
    SaveDamagedCard = 7,
    LoadDamagedCard = 8,
    CreateFailed = 9,
    WriteFailed = 10,
    OverwriteFailed = 11,
    ReadFailed = 12,
    IoError = 13,
    FormatFailed = 14,
    Creating = 15,
    Writing = 16,
    Reading = 17,
    Formatting = 18,
    OfferToCreate = 19,
    ConfirmWrite = 20,
    ConfirmOverwrite = 21,
    ConfirmRead = 22,
    Created = 23,
    Written = 24,
    Read = 25,
    Formatted = 26,
    SaveForeignCard = 29,
    LoadForeignCard = 30,
    WrongDevice = 31,
    DamagedFile = 32,
    AllFilesUsed = 33,
    NotStandard = 34,
    UnusableCard = 35,
    ConfirmManage = 36,
};

// The message drawn last.
inline CardMessage shownCardMessage = CardMessage::None;

// Draws a message in up to six centred lines. Its %c shows `value`, 1 or 2, as the slot letter A or B.
// It is laid out again only when GLOBAL_TEXT_TEST is set or the message is another.
void display_memCardMsg(CardMessage message, int value, float margin, float y, float lineStep, RwRGBA colour,
                        float scaleX, float scaleY);
