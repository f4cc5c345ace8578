#pragma once

#include <string>

// The rank badge of a generated opponent (and of attacked-enemy records of the home base).
struct Rank {
    std::string icon; // sprite of the badge
    std::string name; // "Rank: " and the rank number
    int maxStarsAmount = 0;
    std::string usersAmount; // none: empty
};
