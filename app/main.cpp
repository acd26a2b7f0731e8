/*
 * Passes the command line to Startup::kelvarroMain and returns its result as the exit code.
 */
#include "mainwindow/startup.h"

int main(int argc, char *argv[])
{
    return Startup::kelvarroMain(argc, argv);
}
