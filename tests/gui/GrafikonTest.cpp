// An empty entry point that returns zero at once and checks nothing.
int main(){}
