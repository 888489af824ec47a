// The message that holds the game while the controller is unplugged.
#include "frontend/screens/screens.h"
#include "frontend/screens/widgets.h"
#include "frontend/text.h"

namespace {

constexpr Localized kLines[] = {
    {"INSERT THE CONSOLE'S", "CONNECTER LA MANETTE", "BITTE ANALOG CONTROLLER", "INTRODUCE EL MANDO ANALÓGICO",
     "INSERISCI IL CONTROLLER"},
    {"CONTROLLER INTO", "ANALOGIQUE", "IN CONTROLLER", "EN EL", "ANALOGICO"},
    {"CONTROLLER SOCKET %d.", "AU PORT DE MANETTE N=%d.", "ANSCHLUSS %d EINSTECKEN.", "PUERTO DE MANDO %d.",
     "NELL'INGRESSO CONTROLLER %d."},
};

}  // namespace

void render_PadErrorMsg() {
    useAlphaBlending();
    drawRect(kWholeScreen, kBlackoutColour);
    drawFrame({60, 180, 570, 285}, kHighlightColour);

    // The message counts sockets from one, so port 2 is shown as 3. With no active pad the pointer
    // is null and the message names socket 1.
    const int socket = (gActivePads[0] ? gActivePads[0]->port : 0) + 1;
    float y = 200;
    for (const Localized& line : kLines) {
        // The same call serves all three lines, though only the last has a %d to fill. They stand
        // at 200, 225 and 250, inside the frame.
        printByCount(y, substitute(localize(line), {socket}), kHighlightColour, kRowScale);
        y += 25;
    }
}
