// Reads the first worksheet of an xls file with FreeXL and writes its cells to stdout:
//   xlsokuyucu <file.xls>
//
// The program reads xls files only through this helper, in a process of its own: FreeXL reads
// past its own buffers on some damaged files, and such a file must cost a message, not the till.
// The reader in core/tabloOkuyucu bounds, times and checks what comes out of here.
//
// Output, little-endian: "TXLS" 1, then per non-empty cell
//   'C' row:u32 column:u16 type:u8 value
// with type 'i' (int64), 'd' (double), 't' (text) or 'z' (date/time as ISO text), text as
// length:u32 and UTF-8 bytes; last 'E' cells:u32. Exit 0 when read, 2 when the file does not
// open as xls, 3 when its worksheet cannot be read, 1 on any other failure.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <freexl.h>
#include <sys/resource.h>

namespace
{
void bayt(std::uint8_t b)
{
    std::fputc(b, stdout);
}

void tamSayi(std::uint64_t d, int boy)
{
    for (int i = 0; i < boy; ++i)
        bayt(static_cast<std::uint8_t>(d >> (8 * i)));
}

void metin(const char* s)
{
    const std::size_t n = s ? std::strlen(s) : 0;
    tamSayi(n, 4);
    if (n)
        std::fwrite(s, 1, n, stdout);
}

// A damaged file may make FreeXL ask for absurd amounts: the helper dies instead of the machine
// swapping, and the reader reports the file as unreadable.
void sinirla()
{
    const rlimit bellek{2048UL << 20, 2048UL << 20};
    setrlimit(RLIMIT_AS, &bellek);
    const rlimit islemci{120, 120};
    setrlimit(RLIMIT_CPU, &islemci);
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("kullanım: xlsokuyucu <dosya.xls>\n", stderr);
        return 1;
    }
    sinirla();
    const void* h = nullptr;
    if (freexl_open(argv[1], &h) != FREEXL_OK)
        return 2;
    unsigned int satirlar = 0;
    unsigned short sutunlar = 0;
    if (freexl_select_active_worksheet(h, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(h, &satirlar, &sutunlar) != FREEXL_OK) {
        freexl_close(h);
        return 3;
    }
    std::fwrite("TXLS\x01", 1, 5, stdout);
    std::uint32_t hucreler = 0;
    for (unsigned int r = 0; r < satirlar; ++r)
        for (unsigned short c = 0; c < sutunlar; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK)
                continue;
            char tur = 0;
            switch (v.type) {
            case FREEXL_CELL_INT:
                tur = 'i';
                break;
            case FREEXL_CELL_DOUBLE:
                tur = 'd';
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                tur = 't';
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                tur = 'z';
                break;
            default:
                continue;
            }
            bayt('C');
            tamSayi(r, 4);
            tamSayi(c, 2);
            bayt(static_cast<std::uint8_t>(tur));
            if (tur == 'i')
                tamSayi(static_cast<std::uint64_t>(static_cast<std::int64_t>(v.value.int_value)),
                        8);
            else if (tur == 'd') {
                std::uint64_t b = 0;
                std::memcpy(&b, &v.value.double_value, sizeof b);
                tamSayi(b, 8);
            } else
                metin(v.value.text_value);
            ++hucreler;
        }
    freexl_close(h);
    bayt('E');
    tamSayi(hucreler, 4);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
