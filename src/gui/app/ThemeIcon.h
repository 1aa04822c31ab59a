#pragma once

#include <QIcon>
#include <QStyle>

// An icon of the desktop's icon theme, or Qt's own standard icon where the theme has none.
class ThemeIcon
{
public:
    static QIcon get(const char *themeName, QStyle::StandardPixmap fallback);
    // Without a desktop session (a bare X server, the offscreen platform) Qt knows no theme: the
    // installed freedesktop theme is used then.
    static void chooseThemeWhenNoneIsSet();
};
