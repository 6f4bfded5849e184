// Built with the whole rules library and without QtWidgets; see CMakeLists.txt beside it.
#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::ifstream haritalar("/proc/self/maps");
    if (!haritalar) {
        std::fprintf(stderr, "/proc/self/maps okunamadı\n");
        return 1;
    }
    for (std::string satir; std::getline(haritalar, satir);)
        if (satir.find("libQt6Widgets") != std::string::npos) {
            std::fprintf(stderr, "torvel_kurallar QtWidgets yüklüyor: %s\n", satir.c_str());
            return 1;
        }
    std::printf("torvel_kurallar %s: QtWidgets olmadan bağlandı\n", TORVEL_SURUM);
    return 0;
}
