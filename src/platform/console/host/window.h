// The host's window with its OpenGL context, and the 4:3 picture that is drawn apart from it and copied in.
#pragma once

#include <cstdint>
#include <span>

#include "platform/console/video.h"

constexpr PictureSize kScreenSize{640, 480};

enum class WindowKind { Offscreen, Resizable, FullScreen };

// False, with a line on standard error, when there is no display or no OpenGL 3.3.
bool openWindow(WindowKind kind);
void closeWindow();

// Off, the context is put aside but kept: a graphics driver does not take well to being unloaded and loaded again.
void setDrawing(bool on);

// The largest 4:3 picture that fits.
PictureSize fitPicture(int windowWidth, int windowHeight);

// Fills the picture from kScreenSize pixels of RGBA, top row first.
void paintPicture(std::span<const std::uint8_t> rgba);
void blackenPicture();

// Copies the picture to the middle of the window, with black bars to fill it.
void presentPicture();

// Takes in the host's events and follows the window's size. False once the player has closed it.
bool pumpWindow();
