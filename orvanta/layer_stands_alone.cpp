// The program of the layer link checks: it calls nothing itself; the link
// pulls in every object of the one layer it is built with.
int main() { return 0; }
