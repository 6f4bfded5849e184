#pragma once
// What the picture tools share. Each renders screens of an installation into files, for looking
// at them without clicking through the program; started as  <tool> <installation> <folder> ...
#include <QString>
#include <QVariant>

class QImage;
class QWidget;

namespace resimAraci
{
enum class Kurulum {
    Kendisi,
    Kopyasi, // a copy of the database and the templates, so the pictures leave nothing behind
};

// Opens the installation's database, loads the pictures and the skin and signs in as the
// administrator; prints what failed and returns false.
bool kurulumuAc(const QString& kurulum);

// Reads the installation and the output folder from the command line and opens the installation.
// Returns 0 when ready, else the exit code after printing the usage or the error.
int baslat(int argc, char* argv[], const char* kullanim, Kurulum kurulum = Kurulum::Kendisi);

QVariant ilk(const QString& sql); // the first value of a statement; invalid for none
QString yol(const QString& ad);   // a file in the output folder
void bekle(int tur = 10);         // lets the windows settle
void kaydet(const QImage& resim, const QString& ad);
void kaydet(QWidget* pencere, const QString& ad); // shown, brought up, settled, drawn
} // namespace resimAraci
