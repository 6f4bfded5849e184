#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A picture file as the program keeps it in a product's `resim`: JPEG and PNG as they are (the
// till, the stock card and the labels read both), any other picture Qt reads as PNG. Nothing
// when the file cannot be read or does not decode whole (a truncated or mislabelled file is
// refused here, not on every screen that shows it).
std::optional<QByteArray> saklanacakResim(const QString& dosya);
