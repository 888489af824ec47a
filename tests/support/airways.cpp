/*
 * Answers whether the hero could fly between two points by a best-first search over a grid of
 * small cells centred on the start. A step to a neighbour counts only if isOpen lets it through,
 * and the search ends at the goal, when no cells are left, or at a cap on their number.
 */
#include "support/airways.h"

#include <array>
#include <queue>
#include <set>

#include "frame/maths.h"
#include "hero/movement.h"
#include "world/collision/lines.h"
#include "world/collision/spheres.h"
#include "world/level.h"

namespace {

using Cell = std::array<int, 3>;

constexpr float kCellSize = 0.08f;
constexpr float kReach = 0.2f;
constexpr float kHeadroom = 0.4f;  // under skyY
// Bounds a search that has no way out: 1,500,000 cells of 0.08 cubed are about 768 cubic units.
// Reaching the cap gives the answer false.
constexpr std::size_t kMostCells = 1'500'000;
constexpr Cell kSteps[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

// A hero who has been put down against a wall must be able to leave it.
bool isOpen(const RwV3d& from, const RwV3d& to, bool atStart) {
    RwV3d hit;
    if (to.y > skyY - kHeadroom || to.y < floorY) return false;
    // The line covers the way between the two centres, the sphere only its end.
    return !line_hit_all(hit, from, to) && (atStart || !collidingPoly(to, kHeroCollisionRadius));
}

}  // namespace

// Floods a grid, always from the cell that is nearest to the goal.
bool canFly(const RwV3d& from, const RwV3d& to) {
    const auto centreOf = [&](const Cell& cell) {
        return from + RwV3d{float(cell[0]), float(cell[1]), float(cell[2])} * kCellSize;
    };
    std::set<Cell> reached{Cell{}};
    std::priority_queue<std::pair<float, Cell>> nearestFirst;
    // Distances are negated because priority_queue hands out the largest first.
    nearestFirst.emplace(-RwV3dDistance(from, to), Cell{});

    while (!nearestFirst.empty() && reached.size() < kMostCells) {
        const auto [nearness, cell] = nearestFirst.top();
        nearestFirst.pop();
        if (-nearness < kReach) return true;
        for (const Cell& step : kSteps) {
            const Cell next{cell[0] + step[0], cell[1] + step[1], cell[2] + step[2]};
            const bool atStart = RwV3dDistance(centreOf(next), from) < kReach;
            if (reached.contains(next) || !isOpen(centreOf(cell), centreOf(next), atStart)) continue;
            reached.insert(next);
            nearestFirst.emplace(-RwV3dDistance(centreOf(next), to), next);
        }
    }
    return false;
}
