#pragma once

// The community's rated puzzles of the tests' data (HASH PUZZLE RATING per line), by bands of
// their rating, for the benchmarks that measure by rating. KELRO_RATED_PUZZLES is defined by
// each benchmark target.
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A band of the community's rating, in tenths: from Low up to below High.
struct RatingBand
{
    const char *Name;
    int Low;
    int High;
};

inline constexpr std::array RatingBands{
    RatingBand{"rated 1.0-2.9", 10, 30}, RatingBand{"rated 3.0-4.9", 30, 50},
    RatingBand{"rated 5.0-6.4", 50, 65}, RatingBand{"rated 6.5-7.4", 65, 75},
    RatingBand{"rated 7.5-8.4", 75, 85}, RatingBand{"rated 8.5 and up", 85, 1000},
};

// The 81 digits of each puzzle of the band, in the order of the file.
inline std::vector<std::string> ratedPuzzles(const RatingBand &band)
{
    std::vector<std::string> puzzles;
    std::ifstream in(KELRO_RATED_PUZZLES);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string hash, digits;
        double rating = 0;
        if (line.starts_with('#') || !(fields >> hash >> digits >> rating) || digits.size() != 81)
            continue;
        const int tenths = static_cast<int>(std::lround(rating * 10));
        if (tenths >= band.Low && tenths < band.High)
            puzzles.push_back(digits);
    }
    return puzzles;
}
