#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSqlQueryModel;
class Tgrid;

// The SQL console: one statement, its result as a grid.
class TsqlForm : public QDialog
{
    Q_OBJECT
public:
    explicit TsqlForm(QWidget* parent = nullptr);
    ~TsqlForm() override;

    QPlainTextEdit* Memo1 = nullptr;
    QSqlQueryModel* qGrd = nullptr;
    Tgrid* cxGrid1 = nullptr;
    QLabel* lblNot = nullptr;
    QPushButton* cxButton1 = nullptr; // "Çalıştır"
    QPushButton* btn = nullptr;       // "KAPAT"
    QPushButton* btnIptal = nullptr;  // "İptal": stops a statement that runs long

    void cxButton1Click();

private:
    bool calisiyor = false;
    bool iptalIstendi = false;
};

// Opens the console for an administrator only; anybody else is asked for an administrator's
// login name and password first.
void sqlKonsolunuAc(QWidget* parent);
// The same check for the other doors that change data (imports, the schema update): true for a
// logged-in administrator, or when one gives his login name and password.
bool yoneticiIzniAl(QWidget* parent);
