#pragma once

#include "toolkit/dialog.h"

#include <memory>

class QDoubleSpinBox;

// Control identifiers of the new-collection dialog.
namespace Idc {
inline constexpr int GenerateLevel = 1160;
inline constexpr int GenerateCount = 1161;
inline constexpr int SymmetryPointRadio = 1162; // the radio group runs 1162..1164
inline constexpr int SymmetryMirrorRadio = 1163;
inline constexpr int SymmetryNoneRadio = 1164;
inline constexpr int GenerateRatingCheck = 1165;
inline constexpr int GenerateRatingRange = 1166; // the two ends of the range
inline constexpr int GenerateSymmetryGroup = 1167;
} // namespace Idc

// Asks how a collection of new puzzles is to be made: the level, the number of boards, the
// pattern of the givens and, when asked for, the range of ratings within the level.
class CNewCollectionDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int MinCount = 1;
    static constexpr int MaxCount = 100;

    explicit CNewCollectionDlg(QWidget *parent = nullptr);

    int m_nLevel = 0;    // 0 初級, 1 中級, 2 上級
    int m_nCount = 10;   // MinCount..MaxCount
    int m_nSymmetry = 0; // 0 point, 1 mirror, 2 none
    // The rating range in tenths of the community's scale, both ends included; used only with
    // m_bRating.
    static constexpr int MinRating = 10;  // 1.0, the last cell of a unit
    static constexpr int MaxRating = 120; // 12.0, past the nested chains
    bool m_bRating = false;
    int m_nRatingLow = 60;
    int m_nRatingHigh = 79;

    // The two ends of the range, for tests as for the dialog.
    QDoubleSpinBox *RatingLowBox() const { return RatingLow; }
    QDoubleSpinBox *RatingHighBox() const { return RatingHigh; }

protected:
    void DoDataExchange(CDataExchange &dx) override;

private:
    std::unique_ptr<QWidget> RatingRange();
    void EnableRating();

    QDoubleSpinBox *RatingLow = nullptr;
    QDoubleSpinBox *RatingHigh = nullptr;
};
