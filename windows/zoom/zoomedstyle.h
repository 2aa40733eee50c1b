#pragma once

#include <QProxyStyle>

class QStyleOptionMenuItem;

// The desktop's own look, n times its size: frames, margins, spacing, icons,
// scroll bars and the minimum sizes of buttons and menu items, for the boxes
// and menus the game opens and the controls of its windows. Its focus frame
// is the game's, as wide as the zoom.
class ZoomedStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // One for each zoom, shared by every window and kept while the program
    // runs, since a widget holds on to its style.
    static ZoomedStyle *at(int n);

    int zoom() const { return m_zoom; }

    // Gives `widget` and everything in it this look; their fonts are theirs.
    void dress(QWidget *widget);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption *option = nullptr,
                      const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    explicit ZoomedStyle(int n);

    static const ZoomedStyle *unzoomed();
    // What `draw` paints into an image of `size` at 1x, n times as large.
    template<typename Draw>
    QImage blownUp(QSize size, Draw draw) const;
    void drawMenuItem(const QStyleOptionMenuItem &item, QPainter *painter, const QWidget *widget) const;

    int m_zoom;
};
