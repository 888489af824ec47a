/*
 * Builds a graph of named nodes in two global tables. The init calls size them, the getNew calls
 * hand out slots by cursor for the setters to fill, and g_AIScriptPath_calcFromScipt turns each
 * connector into links on the nodes at both its ends. Links point straight into g_AIPath.nodes, so
 * that vector must not be resized afterwards; the connector table can go once linking is done.
 */
#include "world/waypoints.h"

#include "frame/text.h"

namespace {

// Hands out the slot at the cursor and moves it on, to -1 after the last.
int takeSlot(int& cursor, int count) {
    // With a count of 2 and the cursor at 0, calls give 0, 1, then -1 until the cursor is set
    // again.
    if (cursor < 0 || cursor >= count) return -1;
    const int slot = cursor;
    cursor = slot + 1 < count ? slot + 1 : -1;
    return slot;
}

AiPathConnector* connectorAt(int index) {
    return index >= 0 && index < g_AIScriptPath.count ? &g_AIScriptPath.items[index] : nullptr;
}

void linkNode(AiPathNode& node) {
    node.links.clear();
    for (const AiPathConnector& connector : g_AIScriptPath.items) {
        // An exact comparison will do, as the setters put both names in lower case. A connector
        // that names one node at both ends gives it a single link.
        if (connector.nameA == node.name) {
            node.links.push_back({connector.flag, findWaypoint(connector.nameB)});
        } else if (connector.nameB == node.name) {
            node.links.push_back({connector.flag, findWaypoint(connector.nameA)});
        }
    }
    if (!node.links.empty()) node.linkCount = static_cast<int>(node.links.size());
}

}  // namespace

int g_AIPath_getIndexByName(std::string_view name) {
    for (const AiPathNode& node : g_AIPath.nodes) {
        if (!node.name.empty() && equalsIgnoringCase(node.name, name)) return node.index;
    }
    return kNoWaypoint;
}

AiPathNode* waypointAt(int index) { return index >= 0 && index < g_AIPath.count ? &g_AIPath.nodes[index] : nullptr; }

bool g_AIPath_init(int nodeCount) {
    if (nodeCount > 0) {
        g_AIPath = {std::vector<AiPathNode>(nodeCount), nodeCount};
        for (int i = 0; i < nodeCount; ++i) g_AIPath.nodes[i].index = i;
    }
    // Runs for a count of 0 too, so nodes already present are handed out again from the first.
    g_AIScriptPath.nextNode = g_AIPath.nodes.empty() ? kNoWaypoint : 0;
    return true;
}

bool g_AIScriptPath_init(int connectorCount) {
    if (connectorCount > 0) {
        g_AIScriptPath.items.assign(connectorCount, {});
        g_AIScriptPath.count = connectorCount;
        g_AIScriptPath.nextConnector = 0;
    }
    return true;
}

int g_AIScriptPath_getNewAINode(std::string_view name) {
    const int slot = takeSlot(g_AIScriptPath.nextNode, g_AIPath.count);
    if (AiPathNode* node = waypointAt(slot)) node->name = lowerCase(name);
    return slot;
}

void g_AIScriptPath_setAINodePos(int node, const RwV3d& position) {
    if (AiPathNode* found = waypointAt(node)) found->position = position;
}

void g_AIScriptPath_setAINodeRotate(int node, const RwV3d& rotation) {
    if (AiPathNode* found = waypointAt(node)) found->rotation = rotation;
}

void g_AIScriptPath_setAINodeScale(int node, const RwV3d& scale) {
    if (AiPathNode* found = waypointAt(node)) found->scale = scale;
}

int g_AIScriptPath_getNewScriptLink() { return takeSlot(g_AIScriptPath.nextConnector, g_AIScriptPath.count); }

void g_AIScriptPath_nameAIConV1(int connector, std::string_view name) {
    if (AiPathConnector* found = connectorAt(connector)) found->nameA = lowerCase(name);
}

void g_AIScriptPath_nameAIConV2(int connector, std::string_view name) {
    if (AiPathConnector* found = connectorAt(connector)) found->nameB = lowerCase(name);
}

void g_AIScriptPath_setFlag(int connector, int flag) {
    if (AiPathConnector* found = connectorAt(connector)) found->flag = flag;
}

void g_AIScriptPath_calcFromScipt() {
    for (AiPathNode& node : g_AIPath.nodes) {
        // Without this test an unnamed node would match a connector whose name was left empty.
        if (!node.name.empty()) linkNode(node);
    }
}

// Also sets nextNode back to -1, so no node is handed out until g_AIPath_init runs again.
void g_AIScriptPath_release() { g_AIScriptPath = {}; }

void g_AIPath_release() { g_AIPath = {}; }
