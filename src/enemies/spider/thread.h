// The thread on which a spider lets itself down. The thread object's position is its anchor.
#pragma once

#include "enemies/spider/spider.h"

// Null when the table is full.
Instance* createSpiderThread(Instance* owner, const RwV3d& anchor, float width);
void spiderThreadCode(Instance* self);

// Takes the spider off its thread, if it is on one.
void cutSpiderThread(Spider& spider);
