// What the render pass draws over the world: the hero's gauges and the power bars, or the letterbox in their place.
#pragma once

// The shot kinds, the comet and health gauges and the power points.
void render_DorrelInterface();

// Every power bar that is in view.
void render_Health();

// The black bars of a cutscene.
void renderCinematics();
