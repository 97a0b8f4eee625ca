// The program's entry: one application object runs it.
#include "QorVantelApp.h"

int main(int argc, char** argv)
{
    CQorVantelApp app;
    return app.Main(argc, argv);
}
