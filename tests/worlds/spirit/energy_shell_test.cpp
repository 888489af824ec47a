#include "worlds/spirit/trials/energy_shell.h"

#include "hero/movement.h"
#include "support/object_stage.h"

namespace {

using EnergyShell = ObjectStage;

}  // namespace

TEST_F(EnergyShell, PutsAHeroWhoComesTooCloseBackOnItsSurface) {
    open();
    Instance* shell = place({0, 1, 2});
    shell->bboxMax.y = 0.5f;
    const float reach = shellRadius(shell) + kHeroCollisionRadius;
    // Beside its centre he goes out sideways; from the very centre, out at the top.
    const struct {
        RwV3d start;
        RwV3d end;
    } cases[] = {{{0.1f, 1, 2}, {reach, 1, 2}}, {{0, 1, 2}, {0, 1 + reach, 2}}};
    for (const auto& [start, end] : cases) {
        Instance* hero = placeHero(start);
        shell->alpha = kShellRestingAlpha;
        holdHeroOutside(shell);
        EXPECT_TRUE(isNear(hero->pos, end)) << start.x;
        EXPECT_EQ(shell->alpha, kShellFlashAlpha);
    }
}
