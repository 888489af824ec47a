// The level's graph of named waypoints, built while its placement script runs. Names match without regard to case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/vector.h"

inline constexpr int kNoWaypoint = -1;
inline constexpr int kNoConnector = -1;
inline constexpr std::uint32_t kWaypointTaken = 0x1;  // a lava dragon is using it

struct AiPathNode;

struct AiPathLink {
    int flag = 0;
    AiPathNode* neighbour = nullptr;  // null when the connector named a node that does not exist
};

struct AiPathNode {
    std::string name;  // lower case; empty until its block names it
    RwV3d position;
    RwV3d rotation;
    RwV3d scale;
    std::uint32_t flags = 0;
    int index = 0;
    std::vector<AiPathLink> links;
    int linkCount = -1;  // -1, not 0, for a node that no connector names
};

// Nodes keep their addresses until the level ends.
struct AiPath {
    std::vector<AiPathNode> nodes;
    int count = 0;
};

struct AiPathConnector {
    int flag = 0;
    std::string nameA;
    std::string nameB;
};

struct AiPathConnectorTable {
    std::vector<AiPathConnector> items;
    int count = 0;
    int nextConnector = kNoConnector;
    int nextNode = kNoWaypoint;
};

inline AiPath g_AIPath;
inline AiPathConnectorTable g_AIScriptPath;  // only while the placement script runs

// The first node of that name, or kNoWaypoint.
int g_AIPath_getIndexByName(std::string_view name);

// Null when there is no such node.
AiPathNode* waypointAt(int index);
inline AiPathNode* findWaypoint(std::string_view name) { return waypointAt(g_AIPath_getIndexByName(name)); }

// Building: make room, hand out and fill the slots, link, then release the connectors. A slot of -1 is ignored.
bool g_AIPath_init(int nodeCount);
bool g_AIScriptPath_init(int connectorCount);

int g_AIScriptPath_getNewAINode(std::string_view name);
void g_AIScriptPath_setAINodePos(int node, const RwV3d& position);
void g_AIScriptPath_setAINodeRotate(int node, const RwV3d& rotation);
void g_AIScriptPath_setAINodeScale(int node, const RwV3d& scale);

int g_AIScriptPath_getNewScriptLink();
void g_AIScriptPath_nameAIConV1(int connector, std::string_view name);
void g_AIScriptPath_nameAIConV2(int connector, std::string_view name);
void g_AIScriptPath_setFlag(int connector, int flag);

void g_AIScriptPath_calcFromScipt();

void g_AIScriptPath_release();
void g_AIPath_release();
inline void g_AIScriptPath_clear() { g_AIScriptPath_release(); }
inline void g_AIPath_clear() { g_AIPath_release(); }
