#include "support/ThemePalettes.h"

QPalette DarkPalette()
{
    QPalette p(QColor(0xE0, 0xE0, 0xE0), QColor(0x35, 0x35, 0x35), QColor(0x50, 0x50, 0x50), QColor(0x1A, 0x1A, 0x1A),
               QColor(0x2A, 0x2A, 0x2A), QColor(0xE8, 0xE8, 0xE8), Qt::white, QColor(0x1E, 0x1E, 0x1E),
               QColor(0x2B, 0x2B, 0x2B));
    p.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    p.setColor(QPalette::Highlight, QColor(0x1F, 0x4E, 0x9E));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ToolTipText, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A));
    p.setColor(QPalette::Link, QColor(0x7E, 0xB6, 0xFF));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

QPalette HighContrastPalette()
{
    QPalette p(Qt::white, Qt::black, Qt::white, Qt::white, Qt::black, Qt::white, Qt::white, Qt::black, Qt::black);
    p.setColor(QPalette::AlternateBase, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x1A, 0xEB, 0xFF));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, Qt::black);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::Link, Qt::yellow);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x3F, 0xF2, 0x3F));
    return p;
}

QPalette ThemePalette(const QString &name)
{
    return name.startsWith(QLatin1String("high")) ? HighContrastPalette() : DarkPalette();
}
