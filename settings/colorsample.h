#pragma once

#include <QFrame>

class CBitmapDC;
class CPPColorCust;

// The preview of the colour page: a board in progress on the left and a completed one on the
// right, drawn in the page's colours. Pixel positions are those of the client area, inside the
// border.
class CColorSample : public QFrame
{
    Q_OBJECT

public:
    explicit CColorSample(QWidget *parent = nullptr);

    CPPColorCust *m_pPage = nullptr; // draws nothing while null

    // Draws the preview into a bitmap of the client area's size.
    void Draw(CBitmapDC &dc) const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
