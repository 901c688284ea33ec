#include "app/orvanta_application.h"
#include "ui/main_window/llform.h"

int main(int argc, char* argv[]) {
    orvanta::TOrvantaApplication application(argc, argv);
    orvanta::TLLFrm window;
    window.show();
    return application.exec();
}
