#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Trade item numbers (GTIN): EAN-8, UPC-A (12), EAN-13 and GTIN-14, the last digit a check digit.
// Leading zeros do not change the item: 12345670, 0000012345670 and 00000012345670 are one item.

// The check digit of the digits before it: weights 3, 1, 3 ... from the rightmost digit.
int gtinKontrolBasamagi(QStringView govde);
// Digits only, 8, 12, 13 or 14 of them, with a correct check digit.
bool gtinGecerli(QStringView kod);
// The other spellings of the same item a shop may have stored: the code with leading zeros
// dropped or added, in each GTIN length. The scanned code may carry more leading zeros than any
// length (some scanners pad); its digits after them must make a valid GTIN. A UPC-A starting
// with 0 has its 11-digit spelling too, as a sheet that held it as a number saved it
// ("36000291452" for 036000291452). Anything else has no other spelling: "00000017" is never
// "17".
QStringList gtinBicimleri(const QString& okunan);
