#include "model/boarddigits.h"

#include "model/kelromap.h"

BoardDigits DigitsOf(const CKelroMap &board, DigitsTaken taken)
{
    if (taken == DigitsTaken::All)
        return board.Number;
    BoardDigits digits{};
    for (int cell = 0; cell < CellCount; ++cell)
        digits[cell] = board.Const[cell] != 0 ? board.Number[cell] : std::int8_t{0};
    return digits;
}
