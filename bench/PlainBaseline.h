#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

// The work of a preview and of a print written plainly with Qt, as the yardstick the
// program's own figures are given against: each spot a QImage with its rings drawn by
// QPainter, and a print one lossless PDF of those pictures.

// A picture of this size with the rings of a Vegas spot across it.
QImage PlainSpot(QSize pixels);

// Spot pictures of these sizes in pixels, put on a Letter page at these places in twips,
// written to a PDF file without loss.
void PlainPrint(const QString& pdfFile, const QList<QSize>& pixels, const QList<QRectF>& places);
