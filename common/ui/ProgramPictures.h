#pragma once

// The pictures the programs show in their windows: the program logo and icon and the pictures
// of the four message levels. They are drawn, so no picture file can go missing.

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The program logo at the given size in pixels.
QPixmap programLogo(int size);

// The background of the start-up and about windows: a light panel shaded from top to bottom.
QPixmap backgroundPicture(const QSize& size);

// The icon of the program's windows.
QIcon programIcon();

// The picture of a message level: 16 critical, 32 query, 48 warning, 64 information (any other
// level shows the information picture).
QPixmap levelPicture(int level, int size);

// The header picture of printed reports and data sheets: the program's logo on a band shaded
// to navy, with a motor drawn at its right end; 1250 x 152 dots at 200 dots per inch, that is
// 9000 x 1094 twips.
QImage reportHeaderPicture();
