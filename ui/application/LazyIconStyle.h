#pragma once

#include <QProxyStyle>

namespace gx5 {

// The application's own style, unchanged in every pixel, except that its standard icons are
// read only when first drawn. Every menu bar asks for its overflow button's icon when it is
// made; reading that icon made Qt load and ask each of its image plugins, start-up time
// spent on a button that a menu bar of this width never shows.
class TLazyIconStyle final : public QProxyStyle {
public:
    explicit TLazyIconStyle(QStyle* style);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

} // namespace gx5
