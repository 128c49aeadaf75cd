import medal

medal.page(2)
