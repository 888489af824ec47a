// The seals' rows in the objectives HUD.
#include "frontend/hud/quest_display.h"
#include "script/generic/base_object.h"
#include "worlds/spirit/castle/seals.h"

namespace {

// Each reads as none once its object has gone, so the icons need no destroy callbacks.
InstanceRef seal1Icon;
InstanceRef seal2Icon;
InstanceRef seal3Icon;

struct CounterRow {
    std::string_view iconType;
    float iconY;
    float swing;  // where the icon's turning starts, so that the three are out of step
    int row;
    RwRGBA standing;  // a row has the colour of the shot that breaks its seals
    RwRGBA broken;
};

constexpr CounterRow kNormalRow{"seal1Counter", -0.28f, 0.3f, 2, {200, 200, 200, 180}, {255, 255, 255, 220}};
constexpr CounterRow kIceRow{"seal2Counter", -0.34f, 0.5f, 1, {255, 155, 155, 180}, {255, 220, 220, 220}};
constexpr CounterRow kFireRow{"seal3Counter", -0.40f, 0.8f, 0, {155, 155, 255, 180}, {220, 220, 255, 220}};

void showRow(InstanceRef& icon, const CounterRow& row, int standing, int total) {
    if (total <= 0) return dropInstance(icon);
    if (makeSureWeHaveCounterIcon(icon, row.iconType, {-0.38f, row.iconY, 1.0f}, {}, 0.5f)) {
        record<objB>(icon).rot.t = row.swing;
    }
    textCounter(total - standing, total, standing > 0 ? row.standing : row.broken, row.row);
}

}  // namespace

void level10_sealCounterDisplay(float /*x*/, float /*y*/) {
    showRow(seal1Icon, kNormalRow, g_normalSealCounter, g_totalNormalSealCounter);
    showRow(seal2Icon, kIceRow, g_iceSealCounter, g_totalIceSealCounter);
    showRow(seal3Icon, kFireRow, g_fireSealCounter, g_totalFireSealCounter);
}
