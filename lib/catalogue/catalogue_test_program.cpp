// CATTEST: a program built with the test catalogue appended.
int main() { return 0; }
