#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Hakkında": the program's name and version and the shop's name. A double click on one of the
// maker's lines is the technician's door to the SQL console.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* lblSirket = nullptr;
    QList<QLabel*> firmaSatirlari; // the maker's name, services, address, telephone, web
    QPushButton* OKButton = nullptr;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void VersionDblClick();
};

void hakkindaAc(QWidget* parent = nullptr);
