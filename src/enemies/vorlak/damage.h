// What the hero's shots do to Vorlak.
#pragma once

struct Instance;
struct Vorlak;

// What it takes to shake one ghost loose from the giant.
inline constexpr int kChargePerGhost = 10;

// Plain and ice shots bounce off him. The giant is hurt only by the blue shots that a freed ghost gives.
void takeVorlakHits(Instance* self, Vorlak& boss);
