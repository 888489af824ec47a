/*
 * Converts UTF-8 text to one byte per character, and passes the card screens' answers through that
 * conversion once, so that they are stored ready to draw.
 */
#include "frontend/language.h"

std::string latin1(std::string_view utf8) {
    std::string text;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const bool twoBytes = (lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size();
        // The cast keeps the low eight bits: Í is C3 8D, 0xC3 << 6 | 0x0D is 0x30CD, and 0xCD is
        // stored. Other bytes are copied as they are.
        text += twoBytes ? static_cast<char>(lead << 6 | (utf8[++i] & 0x3F)) : utf8[i];
    }
    return text;
}

void set_MemCard() {
    // An index outside 0 to 4 gives empty answers.
    const auto answer = [](const Localized& text) { return latin1(text.at(languageIndex)); };
    TEXT_YES = answer({"YES", "OUI", "JA", "SÍ", "SÌ"});
    TEXT_NO = answer({"NO", "NON", "NEIN", "NO", "NO"});
    TEXT_RETRY = answer({"RETRY", "REESSAYER", "WIEDERHOLEN", "REINTENTAR", "RIPROVA"});
    TEXT_CONTINUE = answer({"CONTINUE", "CONTINUER", "WEITER", "CONTINUAR", "CONTINUA"});
    TEXT_CONTINUE_NO_SAVE = answer({"CONTINUE WITHOUT SAVING", "CONTINUER SANS SAUVEGARDER", "WEITER OHNE SPEICHERN",
                                    "CONTINUAR SIN GUARDAR", "CONTINUA SENZA SALVARE"});
    TEXT_MANAGE_MEMORY_CARD = answer({"MANAGE MEMORY CARD", "GERER LA MEMORY CARD", "MEMORY CARD VERWALTEN",
                                      "GESTIONAR MEMORY CARD", "GESTISCI MEMORY CARD"});
}
