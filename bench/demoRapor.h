#pragma once

#include <QDate>
#include <sqlite3.h>

// Split sales and sales invoices over the days of sales, written as the till's split payment
// and the invoice screen write them, so the sales reports show every kind of document.
// gunlukSatis is the till's sales a day; about one in fifty more is split, one in a hundred an
// invoice. sonSaniye bounds the times of the last day (it ends now). Throws std::runtime_error.
struct RaporBelgeSayisi {
    long long parcali = 0, fatura = 0;
};
RaporBelgeSayisi raporBelgeleriEkle(sqlite3* db, int gunSayisi, int gunlukSatis,
                                    const QDate& sonGun, int sonSaniye);
