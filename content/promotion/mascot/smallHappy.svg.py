from frog import frog

frog(happy=True)
