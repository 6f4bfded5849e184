#include "app/baslat.h"
#include "app/uygulama.h"

int main(int argc, char* argv[])
{
    TorvelUygulama app(argc, argv);
    return programiCalistir();
}
