// The program's entry: one application object runs it.
#include "QorVantelApp.h"

int main(int argc, char** argv)
{
    CQorVantelApp app;
    app.m_bPreloadEngine = true;
    return app.Main(argc, argv);
}
