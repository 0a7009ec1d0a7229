#pragma once

// While one is alive, the secure random source fails, as it may on a machine without entropy.
// Replaces the random source of its test program.
class CFailingRandom
{
public:
    CFailingRandom();
    ~CFailingRandom();
    CFailingRandom(const CFailingRandom &) = delete;
    CFailingRandom &operator=(const CFailingRandom &) = delete;
};
