#pragma once

#include "settings/settings.h"
#include "toolkit/bitmapdc.h"
#include "toolkit/colorref.h"
#include "toolkit/propertypage.h"

#include <array>

class CColorSample;
class QPushButton;

// Settings page "表示色": the display colours, one chosen in the list at a time, shown on the
// swatch of the "変更" button and in the preview.
class CPPColorCust : public CPropertyPage
{
    Q_OBJECT

public:
    enum
    {
        IDD = 125
    };

    explicit CPPColorCust(QWidget *parent = nullptr);

    // In the order of CSettings: BackGround, Frame, Number, ConstNumber, CompFrame, CompNumber,
    // CompConstNum, DuplicateNum, EmphasizedNum, CursorPos, NoteNumber, HintCell, HintCandidate,
    // HintRemoved.
    std::array<COLORREF, ColorCount> m_crColors{};
    int m_nColor = 0;         // the colour being edited, exchanged with list 1036
    int m_bFollowDesktop = 0; // "デスクトップに合わせる" (1222): the desktop's colours instead
    int m_bMarkShapes = 0;    // "矛盾の警告を模様でも表示する" (1223)
    QPushButton *m_btnChange; // "変更" (1038), showing the swatch instead of its text
    CColorSample *m_sample;   // the preview on control 1044
    CBitmapDC m_bmpSwatch;    // 38 x 16, exists while the page is open

    // Paints the swatch in the chosen colour, puts it on the button and redraws the preview.
    void UpdateSwatch();
    // The colours the board will show: the page's own, or the desktop's while it follows them.
    std::array<COLORREF, ColorCount> ShownColors() const;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;

private:
    void OnSelectColor(int index);
    void OnChange();
    void OnDefaultColors();
    void OnDarkColors();
    void OnColorBlindColors();
    void ChoosePreset(const std::array<COLORREF, ColorCount> &colors);
    void OnFollowDesktop(bool follow);
    void OnMarkShapes(bool shapes);
    COLORREF *ChosenColor();
};
