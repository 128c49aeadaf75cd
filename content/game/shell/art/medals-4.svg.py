import medal

medal.page(4)
