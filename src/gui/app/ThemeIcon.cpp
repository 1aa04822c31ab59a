/*
 * Gives icons from the desktop's icon theme with a Qt standard icon as fallback, and picks Adwaita
 * when no real theme is set.
 */
#include "app/ThemeIcon.h"

#include <QApplication>
#include <QDir>

QIcon ThemeIcon::get(const char *themeName, QStyle::StandardPixmap fallback)
{
    // fromTheme returns the fallback when the theme has no icon of that name.
    return QIcon::fromTheme(QString::fromLatin1(themeName), QApplication::style()->standardIcon(fallback));
}

void ThemeIcon::chooseThemeWhenNoneIsSet()
{
    const QString current = QIcon::themeName();
    // An empty name or the bare hicolor base theme counts as no theme; any other theme that is set
    // is left alone.
    if (!current.isEmpty() && current != QStringLiteral("hicolor"))
        return;
    // The first search path that holds an Adwaita folder selects that theme; if none does, the
    // theme stays unchanged.
    for (const QString &path : QIcon::themeSearchPaths()) {
        if (QDir(path + QStringLiteral("/Adwaita")).exists()) {
            QIcon::setThemeName(QStringLiteral("Adwaita"));
            return;
        }
    }
}
