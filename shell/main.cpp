#include "shell/kelroapp.h"

int main(int argc, char **argv)
{
    return CKelroApp::Run(argc, argv);
}
