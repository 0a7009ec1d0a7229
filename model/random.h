#pragma once

#include <cstdint>

// The game's pseudo-random generator. The application seeds it from the clock once at start;
// tests and the command-line tool seed it with a fixed value so that a run can be repeated.
void SeedRandom(std::uint64_t seed);
void SeedRandomFromClock();

// One draw reduced modulo n (n > 0): 0..n-1.
int RandomDraw(int n);
